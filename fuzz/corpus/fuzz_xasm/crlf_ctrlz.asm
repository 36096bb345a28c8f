 ldaa later
later: fcb 1,2
