* HC11TIME.ASM: the 68HC11's free-running counter at work, for boardsim
* --rom with --ports. The OC1 interrupt comes every 4096 E cycles (TOC1
* steps on by 4096 from TCNT) and writes its count to PORTB with bit 7
* clear; the real-time interrupt comes every 8192 E cycles (RTR = 0) and
* writes its count with bit 7 set. The stamps of the port writes show the
* rates in E cycles, whatever the host's speed. After 32 OC1 interrupts the
* firmware says "done" on the SCI and rests with every interrupt masked.

portb   equ     $1004
tcnt    equ     $100E
toc1    equ     $1016
tmsk1   equ     $1022           OC1I is bit 7
tflg1   equ     $1023           OC1F is bit 7
tmsk2   equ     $1024           RTII is bit 6
tflg2   equ     $1025           RTIF is bit 6
pactl   equ     $1026           RTR1-0 are bits 1-0
baud    equ     $102B
sccr2   equ     $102D
scsr    equ     $102E
scdr    equ     $102F
period  equ     4096
enough  equ     32

        org     $0000
ticks   rmb     1               OC1 interrupts so far
rtis    rmb     1               real-time interrupts so far

        org     $E000
start   lds     #$00FF
        ldaa    #$30
        staa    baud
        ldaa    #$0C            TE and RE
        staa    sccr2
        clr     ticks
        clr     rtis
        ldaa    pactl
        anda    #$FC            the shortest real-time period
        staa    pactl
        ldd     tcnt
        addd    #period
        std     toc1
        ldaa    #$80
        staa    tflg1           clear a stale OC1F
        staa    tmsk1
        ldaa    #$40
        staa    tflg2
        staa    tmsk2
        cli
idle    wai                     the same latency for every interrupt
        bra     idle

oc1     ldd     toc1
        addd    #period
        std     toc1
        ldaa    #$80
        staa    tflg1
        inc     ticks
        ldaa    ticks
        anda    #$7F
        staa    portb
        cmpa    #enough
        beq     done
        rti

rtint   ldaa    #$40
        staa    tflg2
        inc     rtis
        ldaa    rtis
        oraa    #$80
        staa    portb
        rti

done    ldx     #said
say     ldaa    0,x
        beq     rest
putc    ldab    scsr
        bpl     putc
        staa    scdr
        inx
        bra     say
rest    sei
        wai
        bra     rest

said    fcc     "done"
        fcb     $0D,$0A,0

        org     $FFE8
        fdb     oc1
        org     $FFF0
        fdb     rtint
        org     $FFFE
        fdb     start

        end
