bolunen = int(input("Bölünen: "))
bolen = int(input("Bölen: "))
if bolen != 0:
    print("Bölüm:", bolunen // bolen)
    print("Kalan:", bolunen % bolen)
else:
    print("Bölen sıfır olamaz")
