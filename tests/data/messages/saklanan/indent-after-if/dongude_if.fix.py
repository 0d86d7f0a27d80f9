notlar = [30, 60, 90]
for puan in notlar:
    if puan >= 50:
        print(puan, "geçti")
