* ACIA6800.ASM: a 6800 board's own firmware in ROM, for boardsim --rom.
*
* From reset it greets on the MC6850 ACIA, takes an SWI through its vector
* (the handler prints, RTI comes back behind the SWI), then turns on the
* ACIA's receive interrupt and waits in WAI: every typed character comes in
* through the IRQ vector and is answered "IRQ c". Only the serial line
* shows what happened, as on the board.

acias   equ     $8004           ACIA status (read) and control (write)
aciad   equ     $8005           ACIA data
tdre    equ     $02             status: the transmitter is empty
reset   equ     $03             control: master reset
polled  equ     $15             control: 8 bits, 1 stop, /16, no interrupts
rxint   equ     $95             control: the same with receive interrupts

        org     $0000
last    rmb     1               the character the IRQ took

        org     $E000
start   lds     #$00FF
        ldaa    #reset
        staa    acias
        ldaa    #polled
        staa    acias
        ldx     #hello
        bsr     print
        swi
        ldx     #back
        bsr     print
        ldaa    #rxint
        staa    acias
        cli
idle    wai                     no cycles used until a character comes
        bra     idle

* The ACIA's receive interrupt: reading the data register clears it.
irq     ldaa    aciad
        staa    last
        ldx     #got
        bsr     print
        ldaa    last
        bsr     putc
        ldx     #crlf
        bsr     print
        rti

swi     ldx     #inswi
        bsr     print
        rti

* Sends the string at X, up to its 0.
print   ldaa    0,x
        beq     printed
        bsr     putc
        inx
        bra     print
printed rts

* Sends A once the transmitter is empty.
putc    psha
txwait  ldaa    acias
        anda    #tdre
        beq     txwait
        pula
        staa    aciad
        rts

hello   fcc     "ROM6800 up"
crlf    fcb     $0D,$0A,0
inswi   fcc     "SWI"
        fcb     $0D,$0A,0
back    fcc     "back"
        fcb     $0D,$0A,0
got     fcc     "IRQ "
        fcb     0

        org     $FFF8
        fdb     irq
        fdb     swi
        fdb     start           NMI: start again
        fdb     start

        end
