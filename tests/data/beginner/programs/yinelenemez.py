adet = 5
for i in adet:
    print(i)
