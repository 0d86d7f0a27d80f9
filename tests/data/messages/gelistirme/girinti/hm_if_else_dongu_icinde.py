sayilar = [3, -1, 0, 8, -5]
for s in sayilar:
    if s > 0:
        print(s, "pozitif")
      else:
        print(s, "pozitif değil")
print("Kontrol tamam")
