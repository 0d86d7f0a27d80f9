rehber = {}
sayac = 0
for i in range(3):
    ad = input("Ad: ")
    tel = input("Telefon: ")
    if ad not in rehber:
        rehber[ad] = tel
        print("Eklenen kayıt sayısı:", sayac += 1)
print(rehber)
