notlar = {}
for i in range(2):
    ad = input("Ad: ")
    vize = int(input("Vize: "))
    final = int(input("Final: "))
    notlar[ad] = (vize, final)
for ad, (vize, final) in notlar.items():
    ort = (vize + final) / 2
    print(ad, "ortalama:", ort)
