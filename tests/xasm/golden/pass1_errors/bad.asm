        org   $10
verylonglabelname nop
        lda   #1
        staa  #2
        end
