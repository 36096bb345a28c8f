* DEMO.ASM: a first program for the 6800 board.
*
* Fills the 16 bytes at BUFFER with 0, 1, 2, ... 15, then waits in a loop.
* File > Assemble Current Source File(s) makes DEMO.S19 and DEMO.LST;
* File > Upload Current Output File sends DEMO.S19 to the board (LOAD T).
* MD 1000 10 on the board shows the loaded code; G 1000 (or G alone on
* boardsim, whose LOAD sets PC) runs it. It stays in its last loop: Esc
* stops it on boardsim (a real board needs its reset), and MD 1100 10
* then shows the bytes.

count   equ     16              number of bytes to write
buffer  equ     $1100           where they go

        org     $1000
start   ldx     #buffer         X points at the first byte
        clra                    the first value is 0
loop    staa    0,x             store the value
        inx                     next byte
        inca                    next value
        cmpa    #count          all of them written?
        bne     loop
done    bra     done            stay here

        end     start
