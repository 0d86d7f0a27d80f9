puanlar = {"Ali": 78, "Büşra": 91, "Cem": 85, "Derya": 66, "Emre": 88}

siralama = sorted(puanlar.values(), reverse=True)
birinci, ikinci, ucuncu = siralama[:3]

print("Yarışmanın ilk üç puanı")
print("1.", birinci)
print("2.", ikinci)
print("3.", ucuncu)
print("Yarışmacı sayısı:", len(puanlar))
