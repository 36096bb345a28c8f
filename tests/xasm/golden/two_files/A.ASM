        org   $1000
main    jsr   helper
        bra   main
        end   main
        swi
