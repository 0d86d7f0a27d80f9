sayilar = []
while True:
    giris = input("Sayı girin (bitirmek için q): ")
    if giris == "q":
        break
    sayilar.append(int(giris))
ortalama = sum(sayilar) / len(sayilar) if sayilar else 0
print("Ortalama:", ortalama)
