* second file
helper  ldaa  #'Z
        rts
