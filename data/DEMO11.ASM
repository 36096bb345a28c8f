* DEMO11.ASM: a first program for the 68HC11 board.
*
* Prints a greeting and a line of digits through the board monitor's jump
* table, then gives control back to the monitor with SWI.
* Choose the 68HC11 XASM11 profile (CPU/MCU Menu), then File > Assemble
* Current Source File(s) makes DEMO11.S19 and DEMO11.LST; File > Upload
* Current Output File sends DEMO11.S19 to the board (LOAD T), and
* G 0100 (or G alone on boardsim, whose LOAD sets PC) runs it.

outa    equ     $FFB8           monitor: print the character in A
outcrlf equ     $FFC4           monitor: print a carriage return, line feed
outstrg equ     $FFC7           monitor: print the string at X up to its $04
eot     equ     $04             ends a string for outstrg

        org     $0100
start   ldx     #greet          X points at the greeting
        jsr     outstrg         print it
        ldy     #digits         the digits, one by one through Y
        sty     next
loop    ldy     next            the monitor may change Y: keep it in memory
        ldaa    0,y             the next character
        iny
        sty     next
        cmpa    #eot            all of them printed?
        beq     done
        jsr     outa            print it
        bra     loop
done    jsr     outcrlf         end the line
        swi                     back to the monitor

greet   fcc     /Hello from the 68HC11!/
        fcb     eot
digits  fcc     /0123456789/
        fcb     eot
next    rmb     2               the next digit's address

        end     start
