* HC11FW.ASM: a 68HC11 board's own firmware in ROM, for boardsim --rom.
*
* From reset it sets up the SCI (9600 baud, TE and RE) and greets, reads
* A/D channels 0 and 1 and prints their results in hex, takes an SWI
* through its vector, then turns on the SCI's receive interrupt and waits
* in WAI: every typed character comes in through the SCI vector and is
* answered "RX c". A typed ! runs an illegal opcode, which traps through
* its vector; the handler prints the address the trap stacked and stops.

adctl   equ     $1030           A/D control and status; CCF is bit 7
adr1    equ     $1031           A/D results 1-4
option  equ     $1039           ADPU (bit 7) powers the A/D converter
baud    equ     $102B
sccr2   equ     $102D
scsr    equ     $102E           TDRE is bit 7, RDRF bit 5
scdr    equ     $102F
polled  equ     $0C             SCCR2: TE and RE
rxint   equ     $2C             SCCR2: RIE, TE and RE
illegal equ     $41             no instruction of the 68HC11

        org     $0000
last    rmb     1               the character the interrupt took

        org     $E000
start   lds     #$00FF
        ldaa    #$30            9600 baud with an 8 MHz crystal
        staa    baud
        ldaa    #polled
        staa    sccr2
        ldx     #hello
        jsr     print
        ldaa    #$80
        staa    option
        ldaa    #0              channel 0, one conversion
        jsr     convert
        ldaa    #1
        jsr     convert
        ldx     #crlf
        jsr     print
        swi
        ldx     #back
        jsr     print
        ldaa    #rxint
        staa    sccr2
        cli
idle    wai                     no cycles used until a character comes
        bra     idle

* Converts channel A and prints " hh".
convert staa    adctl           starts the conversion
adwait  ldaa    adctl
        bpl     adwait          CCF not yet set
        ldaa    #' '
        jsr     putc
        ldaa    adr1
        bra     puthex

* The SCI's receive interrupt: reading SCSR then SCDR clears RDRF.
sci     ldaa    scsr
        ldaa    scdr
        staa    last
        cmpa    #'!'
        bne     echo
        fcb     illegal
echo    ldx     #got
        jsr     print
        ldaa    last
        jsr     putc
        ldx     #crlf
        jsr     print
        rti

swi     ldx     #inswi
        jsr     print
        rti

* The trap stacks the illegal opcode's address as PC: 7 bytes up are
* CCR, B, A, X, Y, then PC.
trap    ldx     #intrap
        jsr     print
        tsx
        ldaa    7,x
        jsr     puthex
        ldaa    8,x
        jsr     puthex
        ldx     #crlf
        jsr     print
stop    wai                     every interrupt masked: the board rests
        bra     stop

* Prints A as two hex digits.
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
* Sends A once the transmitter is empty.
putc    psha
txwait  ldaa    scsr
        bpl     txwait          TDRE not yet set
        pula
        staa    scdr
        rts

* Sends the string at X, up to its 0.
print   ldaa    0,x
        beq     printed
        jsr     putc
        inx
        bra     print
printed rts

hello   fcc     "HC11FW up AD"
        fcb     0
crlf    fcb     $0D,$0A,0
inswi   fcc     "SWI"
        fcb     $0D,$0A,0
back    fcc     "back"
        fcb     $0D,$0A,0
got     fcc     "RX "
        fcb     0
intrap  fcc     "TRAP at "
        fcb     0

        org     $FFD6
        fdb     sci
        org     $FFF6
        fdb     swi
        fdb     trap
        org     $FFFE
        fdb     start

        end
