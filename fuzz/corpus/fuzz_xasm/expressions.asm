v1 equ %1010+@17*$1F/3-'A%7&$ff|1^2
v2 equ -#5+#-5
 fdb <v1,>v2,*,'',' ,1/0,-32768/-1
 ldaa x+1
 ldaa ,x
 ldaa 5,y
 bra *+200
 opt l,c,noc,contc,s,cre
 fcc /text/
 fill 0,70
 rmb -1
 end ; done
