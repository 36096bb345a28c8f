/ org $100
l bset $10,$01
 brset 5,y $02 l
 ldy #$1234
 cpd 3,y
 ldaa y
 asl a
 xgdy
 end l
