sayilar = [4, 8, 15, 16, 23, 42]
ciftler = []
for s in sayilar:
    if s % 2 == 0:
        ciftler.append(s)
  print("Kontrol edildi:", s)
print("Çiftler:", ciftler)
