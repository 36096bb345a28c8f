* HC11TRAC.ASM: the one-step trace of a 68HC11 monitor, for boardsim
* --rom. As on the evaluation board, the OC5 pin (PA3) drives XIRQ: the
* firmware sets TOC5 so that the compare comes during the traced
* program's next instruction, RTI goes there, the pin goes low when the
* compare comes, and XIRQ stops the program after that one instruction.
* The handler lifts the pin, prints the PC it stacked ("P-E102") and arms
* the next step. How many E cycles pass between reading TCNT and the
* traced instruction is found, not assumed: a step that came back to the
* same PC came too early, so the delay grows by one cycle and the step is
* tried again. After seven steps it prints "done" and rests.

tcnt    equ     $100E
cforc   equ     $100B           FOC5 is bit 3
toc5    equ     $101E
tctl1   equ     $1020           OM5:OL5 are bits 1-0
tflg1   equ     $1023           OC5F is bit 3
baud    equ     $102B
sccr2   equ     $102D
scsr    equ     $102E
scdr    equ     $102F
oc5     equ     $08
pinlow  equ     $02             OM5:OL5 = 10: the compare clears PA3
pinhigh equ     $03             OM5:OL5 = 11: the compare sets PA3
steps   equ     7

        org     $0000
last    rmb     2               the PC of the last step
delay   rmb     2               E cycles from reading TCNT to the compare
left    rmb     1               steps still to trace

        org     $E000
start   lds     #$00FF
        ldaa    #$30
        staa    baud
        ldaa    #$0C            TE and RE
        staa    sccr2
        bsr     lift
        ldd     #16             surely before the traced instruction
        std     delay
        ldaa    #steps
        staa    left
        ldx     #user
        stx     last
* The frame RTI takes to the program: PC, Y, X, A, B, then CCR with X
* clear (XIRQ on) and I set.
        pshx
        ldx     #0
        pshx
        pshx
        clra
        psha
        psha
        ldaa    #$90
        psha
        bra     arm

* PA3 high, so XIRQ is released; the next compare will pull it low.
lift    ldaa    #pinhigh
        staa    tctl1
        ldaa    #oc5
        staa    cforc
        ldaa    #pinlow
        staa    tctl1
        ldaa    #oc5
        staa    tflg1
        rts

xirq    bsr     lift
        tsx
        ldd     7,x             the stacked PC
        cpd     last
        bne     moved
        ldx     delay           back at the same PC: too early
        inx
        stx     delay
        bra     arm
moved   std     last
        ldaa    #'P'
        bsr     putc
        ldaa    #'-'
        bsr     putc
        ldaa    last
        bsr     puthex
        ldaa    last+1
        bsr     puthex
        ldaa    #$0D
        bsr     putc
        ldaa    #$0A
        bsr     putc
        dec     left
        beq     finish
arm     ldd     tcnt
        addd    delay
        std     toc5
        rti

finish  ldx     #said
say     ldaa    0,x
        beq     rest
        bsr     putc
        inx
        bra     say
rest    wai                     XIRQ and IRQ masked in the handler
        bra     rest

puthex  psha
        lsra
        lsra
        lsra
        lsra
        bsr     digit
        pula
digit   anda    #$0F
        adda    #'0'
        cmpa    #'9'
        bls     putc
        adda    #'A'-'9'-1
putc    psha
txwait  ldaa    scsr
        bpl     txwait
        pula
        staa    scdr
        rts

said    fcc     "done"
        fcb     $0D,$0A,0

* The traced program.
        org     $E100
user    ldaa    #1
        nop
        ldx     #$1234
        inx
        staa    $10
        bra     user

        org     $FFF4
        fdb     xirq
        org     $FFFE
        fdb     start

        end
