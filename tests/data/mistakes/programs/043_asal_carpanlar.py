def carpanlar(n):
    sonuc = []
    bolen = 2
    while n > 1:
        if n % bolen == 0:
            sonuc.append(bolen)
            n = n // bolen
        else:
            bolen += 1
    return sonuc


print("84:", carpanlar(84))
print("97:", carpanlar(97))
