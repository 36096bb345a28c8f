* MON11.ASM: a small monitor of our own in ROM for the 68HC11 board, for
* boardsim --rom. Commands, one a line, echoed:
*   G [addr]   run from addr (or the saved PC) until SWI or the breakpoint
*   BR [addr]  set the breakpoint (one), or show it
*   T          trace one instruction
*   P          proceed: G from the saved PC
*   MD addr    show 8 bytes from addr
* Every stop shows the registers, P-1000 Y-0000 X-0000 A-00 B-00 C-D0
* S-00B0, then the prompt >. A run ends at SWI through the SWI vector; the
* breakpoint is an SWI put over the instruction while the program runs.
* T works as a monitor's trace does on the evaluation board, where the OC5
* pin (PA3) drives XIRQ: TOC5 is set so the compare comes during the
* program's next instruction, and XIRQ stops it after that one. A run
* from the breakpoint first traces its instruction, then puts the SWI in
* and carries on.

tcnt    equ     $100E
cforc   equ     $100B
toc5    equ     $101E
tctl1   equ     $1020
tflg1   equ     $1023
baud    equ     $102B
sccr2   equ     $102D
scsr    equ     $102E           TDRE bit 7, RDRF bit 5
scdr    equ     $102F
oc5     equ     $08
swiop   equ     $3F
cr      equ     $0D
lf      equ     $0A
stack   equ     $00FF           the monitor's
ustack  equ     $00B0           the program's, at reset

        org     $0000
line    rmb     24              the command line
len     rmb     1
upc     rmb     2               the program's registers while it rests
uy      rmb     2
ux      rmb     2
ua      rmb     1
ub      rmb     1
uccr    rmb     1
usp     rmb     2
bpaddr  rmb     2
bpset   rmb     1               a breakpoint is set
bpsave  rmb     1               the opcode under the SWI
bpin    rmb     1               the SWI is in memory
mode    rmb     1               what XIRQ does: 1 trace, 2 step off the breakpoint
delay   rmb     2               E cycles from reading TCNT to the compare
last    rmb     2               the PC before the step
value   rmb     2               the number parsed

        org     $E000
start   lds     #stack
        ldaa    #$30
        staa    baud
        ldaa    #$0C
        staa    sccr2
        ldx     #ustack
        stx     usp
        ldx     #0
        stx     upc
        stx     ux
        stx     uy
        clr     ua
        clr     ub
        clr     bpset
        clr     bpin
        ldaa    #$D0
        staa    uccr
        ldd     #20             surely after TCTL1 is set, before the program
        std     delay
        jsr     lift
        ldx     #hello
        jsr     print

* --- the command loop ---------------------------------------------------
prompt  lds     #stack
        ldaa    #'>'
        jsr     putc
        clr     len
getline jsr     getc
        cmpa    #cr
        beq     gotline
        cmpa    #$08
        beq     rubout
        cmpa    #' '
        blo     getline         other control characters: nothing
        ldab    len
        cmpb    #23
        bhs     getline
        ldx     #line
        abx
        staa    0,x
        inc     len
        jsr     putc
        bra     getline
rubout  tst     len
        beq     getline
        dec     len
        ldx     #erase
        jsr     print
        bra     getline
gotline ldx     #line
        ldab    len
        abx
        clr     0,x             the line ends with 0
        jsr     newline
        ldx     #line
        ldaa    0,x
        bne     command
        jmp     prompt
command anda    #$DF            upper case
        ldab    1,x
        andb    #$DF
        cmpa    #'G'
        bne     notg
        jmp     cmdg
notg    cmpa    #'T'
        bne     nott
        jmp     cmdt
nott    cmpa    #'P'
        bne     notp
        jmp     cmdp
notp    cmpa    #'B'
        bne     notbr
        cmpb    #'R'
        bne     what
        jmp     cmdbr
notbr   cmpa    #'M'
        bne     what
        cmpb    #'D'
        bne     what
        jmp     cmdmd
what    ldx     #huh
        jsr     print
        jmp     prompt

* --- reading a hex number after the command word -----------------------
* X at the line; skips the word and the blanks; C set when there is no
* number; the number in value.
number  ldaa    0,x
        beq     nonum
        cmpa    #' '
        beq     blanks
        inx
        bra     number
blanks  inx
        ldaa    0,x
        cmpa    #' '
        beq     blanks
        tsta
        beq     nonum
        clr     value
        clr     value+1
hexnext ldaa    0,x
        beq     hexdone
        suba    #'0'
        cmpa    #9
        bls     hexdig
        anda    #$DF
        suba    #'A'-'0'-10
        cmpa    #10
        blo     nonum
        cmpa    #15
        bhi     nonum
hexdig  ldab    #4
shift   asl     value+1
        rol     value
        decb
        bne     shift
        oraa    value+1
        staa    value+1
        inx
        bra     hexnext
hexdone clc
        rts
nonum   sec
        rts

* --- the commands -------------------------------------------------------
cmdg    jsr     number
        bcs     cmdp
        ldd     value
        std     upc
cmdp    ldd     upc
        tst     bpset
        beq     run
        cpd     bpaddr
        bne     run
        ldaa    #2              at the breakpoint: step off it first
        bra     step
run     jsr     insert
        jmp     resume

cmdt    ldaa    #1
step    staa    mode
        ldd     upc
        std     last
        jmp     traced

cmdbr   jsr     number
        bcs     showbr
        ldd     value
        std     bpaddr
        ldaa    #1
        staa    bpset
showbr  ldx     #brtext
        jsr     print
        tst     bpset
        beq     nobr
        ldaa    bpaddr
        jsr     puthex
        ldaa    bpaddr+1
        jsr     puthex
        bra     brdone
nobr    ldx     #none
        jsr     print
brdone  jsr     newline
        jmp     prompt

cmdmd   jsr     number
        bcc     mdfrom
        jmp     what
mdfrom        ldaa    value
        jsr     puthex
        ldaa    value+1
        jsr     puthex
        ldx     value
        ldab    #8
mdnext  ldaa    #' '
        jsr     putc
        ldaa    0,x
        jsr     puthex
        inx
        decb
        bne     mdnext
        jsr     newline
        jmp     prompt

* --- going to the program and back -------------------------------------
* Puts the SWI over the breakpoint's instruction.
insert  tst     bpset
        beq     inserted
        ldx     bpaddr
        ldaa    0,x
        staa    bpsave
        ldaa    #swiop
        staa    0,x
        ldaa    #1
        staa    bpin
inserted rts

* Takes the SWI out again.
remove  tst     bpin
        beq     removed
        ldx     bpaddr
        ldaa    bpsave
        staa    0,x
        clr     bpin
removed rts

* The program's frame on its stack, XIRQ on in its CCR; then RTI.
frame   pulx                    our return address
        stx     value
        lds     usp
        ldx     upc
        pshx
        ldx     uy
        pshx
        ldx     ux
        pshx
        ldaa    ua
        psha
        ldaa    ub
        psha
        ldaa    uccr
        anda    #$BF
        psha
        ldx     value
        jmp     0,x

resume  jsr     frame
        rti

* The compare is told to pull PA3 low only now, once TOC5 holds the new
* time: TCNT passes every TOC5 value in time, so a pin left set to fall
* would stop the program at once on its next run, and the old TOC5 could
* match while XIRQ is open (an SWI leaves X as the program had it).
traced  jsr     frame
arm     ldd     tcnt
        addd    delay
        std     toc5
        ldaa    #$02            OM5:OL5 = 10: the compare clears PA3
        staa    tctl1
        rti

* The frame at X into the saved registers.
save    ldaa    0,x
        staa    uccr
        ldaa    1,x
        staa    ub
        ldaa    2,x
        staa    ua
        ldd     3,x
        std     ux
        ldd     5,x
        std     uy
        ldd     7,x
        std     upc
        xgdx
        addd    #8
        std     usp
        rts

swi     tsx
        bsr     save
        jsr     remove
        ldd     upc             at the breakpoint: PC on its instruction
        subd    #1
        tst     bpset
        beq     stopped
        cpd     bpaddr
        bne     stopped
        std     upc
        bra     stopped

* PA3 high, so XIRQ is released, and kept high: the compares set it.
lift    ldaa    #$03
        staa    tctl1
        ldaa    #oc5
        staa    cforc
        staa    tflg1
        rts

xirq    bsr     lift
        tsx
        ldd     7,x
        cpd     last
        bne     moved
        ldx     delay           back at the same PC: the compare came too early
        inx
        stx     delay
        bra     arm
moved   ldaa    mode
        cmpa    #2
        bne     tracest
        jsr     insert          off the breakpoint: put it in and run on
        rti
tracest tsx
        bsr     save

* Shows the saved registers, then the prompt.
stopped lds     #stack
        ldx     #ptext
        ldd     upc
        bsr     field2
        ldx     #ytext
        ldd     uy
        bsr     field2
        ldx     #xtext
        ldd     ux
        bsr     field2
        ldx     #atext
        ldaa    ua
        bsr     field1
        ldx     #btext
        ldaa    ub
        bsr     field1
        ldx     #ctext
        ldaa    uccr
        bsr     field1
        ldx     #stext
        ldd     usp
        bsr     field2
        jsr     newline
        jmp     prompt

* "P-" and D as four digits, a blank after all but the last.
field2  psha
        bsr     print
        pula
        bsr     puthex
        tba
        bra     puthex
field1  psha
        bsr     print
        pula
        bra     puthex

* --- the line ------------------------------------------------------------
getc    ldaa    scsr
        anda    #$20
        beq     getc
        ldaa    scdr
        rts

newline ldx     #crlf
print   ldaa    0,x
        beq     printed
        bsr     putc
        inx
        bra     print
printed rts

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

hello   fcc     "MON11"
crlf    fcb     cr,lf,0
erase   fcb     $08,' ',$08,0
huh     fcc     "What?"
        fcb     cr,lf,0
brtext  fcc     "BR "
        fcb     0
none    fcc     "none"
        fcb     0
ptext   fcc     "P-"
        fcb     0
ytext   fcc     " Y-"
        fcb     0
xtext   fcc     " X-"
        fcb     0
atext   fcc     " A-"
        fcb     0
btext   fcc     " B-"
        fcb     0
ctext   fcc     " C-"
        fcb     0
stext   fcc     " S-"
        fcb     0

        org     $FFF4
        fdb     xirq
        fdb     swi
        org     $FFFE
        fdb     start

        end
