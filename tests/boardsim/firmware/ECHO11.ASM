* ECHO11.ASM: a small firmware for the 68HC11 board, booted from reset.
*
* It sets the SCI to 9600 baud, prints a banner and then echoes every
* typed character in upper case. Reception is interrupt-driven (RIE,
* through the SCI's vector) into a one-byte mailbox; between characters
* the main loop sleeps in WAI. The real-time interrupt counts its ticks.

regs    equ     $1000           the register block after reset
baud    equ     $2B
sccr2   equ     $2D
scsr    equ     $2E
scdr    equ     $2F
tmsk2   equ     $24
tflg2   equ     $25
rie     equ     $20             SCCR2: receive interrupts
te      equ     $08             SCCR2: transmitter on
re      equ     $04             SCCR2: receiver on
tdre    equ     $80             SCSR: the transmit register is empty
rtif    equ     $40             TMSK2 and TFLG2: the real-time interrupt

mail    equ     $00             the received character, 0 for none
ticks   equ     $02             real-time interrupts so far (16 bits)

        org     $E000
reset   lds     #$00FF
        ldx     #regs
        ldaa    #rtif
        staa    tmsk2,x
        ldaa    #$30            9600 baud from an 8 MHz crystal
        staa    baud,x
        ldaa    #rie+te+re
        staa    sccr2,x
        clr     mail
        clr     ticks
        clr     ticks+1
        ldy     #banner
print   ldaa    0,y
        beq     ready
        bsr     send
        iny
        bra     print
ready   cli
wait    wai                     until a character or a tick
        ldaa    mail
        beq     wait
        clr     mail
        cmpa    #'a
        blo     echo
        cmpa    #'z
        bhi     echo
        suba    #'a-'A
echo    bsr     send
        bra     wait

* Sends A once the transmitter can take it; X points at the registers.
send    brclr   scsr,x,tdre,send
        staa    scdr,x
        rts

* SCI: status, then data, which clears RDRF.
scirx   ldx     #regs
        ldaa    scsr,x
        ldaa    scdr,x
        staa    mail
        rti

* Real-time interrupt: clear its flag, count it.
tick    ldx     #regs
        ldaa    #rtif
        staa    tflg2,x
        ldx     ticks
        inx
        stx     ticks
        rti

banner  fcc     /ECHO11 ready/
        fcb     13,10,0

        org     $FFD6
        fdb     scirx
        org     $FFF0
        fdb     tick
        org     $FFFE
        fdb     reset
        end
