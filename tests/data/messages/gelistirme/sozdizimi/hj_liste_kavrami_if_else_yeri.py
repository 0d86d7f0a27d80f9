# Liste dönüşümleri ödevi
sayilar = [3, 8, 5, 12, 7, 10, 1, 6]

# çift sayıları ikiyle çarp, tekleri olduğu gibi bırak
donusmus = [x * 2 for x in sayilar if x % 2 == 0 else x]

# sadece teklerin kareleri
tek_kareler = [x ** 2 for x in sayilar if x % 2 == 1]

print("Orijinal liste :", sayilar)
print("Dönüşmüş liste :", donusmus)
print("Teklerin kareleri:", tek_kareler)

print()
print("Sıra  Eski  Yeni")
for i, (eski, yeni) in enumerate(zip(sayilar, donusmus), start=1):
    isaret = "*" if eski != yeni else ""
    print(f"{i:<5} {eski:<5} {yeni:<5} {isaret}")

fark = sum(donusmus) - sum(sayilar)
print("Toplamdaki artış:", fark)
print("En büyük yeni değer:", max(donusmus))
