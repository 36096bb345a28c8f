* USER11.ASM: a program for MON11's commands to run, stop and trace.
        org     $2000
begin   ldaa    #$11
        ldab    #$22
        ldx     #$3000
        staa    0,x
        stab    1,x
        inx
        swi                     back to the monitor
        end
