* copy.6800 by Leon Bottou, public domain, as Debian's crasm package ships
* it among its examples (/usr/share/doc/crasm/examples/copy.6800). Only the
* notation is changed for xasm: "* = $8000" is ORG, "name = value" is EQU,
* the local labels .1 and .2 are named, crasm's CPU and CODE lines are
* gone, and comments begin with *. The instructions are the author's.
*
* Copies LEN bytes from BEGIN to DEST with the stack pointer as the source
* pointer (TXS, then PULA byte by byte), then waits for an interrupt.

        org     $8000

begin   equ     $40
dest    equ     $42
len     equ     $44

        ldx     #$4000
        stx     begin
        ldx     #$1430
        stx     len
        ldx     #$6000
        stx     dest
        jsr     copy
        wai

* copy LEN bytes from BEGIN to DEST

copy    ldx     begin
        sts     begin
        txs
        ldx     dest

        ldab    len+1
        ldaa    len
        addb    dest+1
        adca    dest
        stab    dest+1
        staa    dest

copy1   cpx     dest
        beq     copy2
        pula
        staa    0,x
        inx
        bra     copy1

copy2   tsx
        lds     begin
        stx     begin
        clr     len
        clr     len+1
        rts

        end
