isimler = []
adet = int(input("Kaç kişi? "))
for i in range(adet):
    isimler.append(input("İsim: "))
isimler.sort()
print("Alfabetik:", isimler)
