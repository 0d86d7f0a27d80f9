def ortalama(*notlar, yuvarla=1):
    return round(sum(notlar) / len(notlar), yuvarla)

notlar = []
while len(notlar) < 2:
    try:
        notlar.append(int(input("Not girin: ")))
    except ValueError:
        print("Geçersiz not.")
print(f"Ortalama: {ortalama(notlar[0], notlar[1])}")
print(f"İki basamaklı: {ortalama(yuvarla=2, notlar[0], notlar[1])}")
