notlar = 85, 90, 78

print("Kayıtlı not sayısı:", len(notlar))
onceki_en_yuksek = max(notlar)
yeni = int(input("Eklenecek not: "))
notlar.append(yeni)

ortalama = sum(notlar) / len(notlar)
print("Yeni ortalama:", round(ortalama, 2))
if yeni > onceki_en_yuksek:
    print("Bu, şimdiye kadarki en yüksek not!")
