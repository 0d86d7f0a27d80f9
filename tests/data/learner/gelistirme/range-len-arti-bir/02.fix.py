isimler = []
kisi = int(input("Kaç kişi katılacak? "))
for i in range(kisi):
    isim = input("İsim: ")
    isimler.append(isim)

print("Katılımcı listesi:")
for i in range(len(isimler)):
    print(str(i + 1) + ".", isimler[i])
print("Toplam", len(isimler), "katılımcı")
