        org   $20
        ldaa  5,y
        jmp   nowhere
        bra   far
        zmb   200
far     equ   *
early   equ   later
later   nop
        end   ;done
