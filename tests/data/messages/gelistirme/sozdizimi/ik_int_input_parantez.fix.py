yaslar = []
for i in range(3):
    yas = int(input("Yaş girin: "))
    yaslar.append(yas)
yaslar.sort()
print("Sıralı yaşlar:", yaslar)
print("En genç:", yaslar[0], "En yaşlı:", yaslar[-1])
