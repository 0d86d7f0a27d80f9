notlar = [45, 78, 90]
for puan in notlar:
    if puan >= 50:
        print(puan, "geçti")
   else:
        print(puan, "kaldı")
