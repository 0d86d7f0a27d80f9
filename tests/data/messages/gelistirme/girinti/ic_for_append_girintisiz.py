n = int(input("Kaç kişi? "))
isimler = []
for i in range(n):
isim = input("İsim: ")
isimler.append(isim)
print("Sıralı liste:", sorted(isimler))
