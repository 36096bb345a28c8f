 nop
 opt l
 nop
 opt nol
