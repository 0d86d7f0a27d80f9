puanlar = [95, 72, 40, 60]
gecen = 0
for puan in puanlar:
    if puan >= 85:
        print(puan, "pekiyi")
        gecen += 1
    elif puan >= 50:
        print(puan, "geçti")
        gecen += 1
    else:
        print(puan, "kaldı")
print("Geçen öğrenci sayısı:", gecen)
