sayılar = [3, -2, 7, 0, -5]
pozitif = 0
for s in sayılar:
    if s > 0:
        pozitif += 1
        print(s, "pozitif")
      print("Kontrol edildi:", s)
print("Pozitif sayısı:", pozitif)
