sayilar = [3, 10, 15, 22, 30]
bolen = int(input("Bölen: "))
bolunenler = []
for s in sayilar:
    if s % bolen == 0:
        bolunenler.append(s)
	print(s, "bölünüyor")
print("Bölünebilenler:", bolunenler)
