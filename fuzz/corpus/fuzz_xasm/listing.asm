* Golden program: listing, cycles and tables
        nam   demo
count   equ   3
        org   $0100
start   ldaa  #count
loop    staa  $80
        ldx   #table
        ldab  0,x
        jsr   sub
        deca
        bne   loop
        opt   noc
        fill  $ff,8
        opt   contc
        pag
sub     inx
        rts
table   fcb   1,2,$103
        fdb   start,table
        fcc   /Hi/
buf     rmb   2
        fcb   count,count,count,count,count,count,count,count,count,count,count
        ldaa  buf
        end   start
        nop
