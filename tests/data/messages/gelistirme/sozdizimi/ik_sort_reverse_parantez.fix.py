skorlar = []
for i in range(4):
    skorlar.append(int(input("Skor: ")))
skorlar.sort(reverse=True)
print("İlk üç:", skorlar[:3])
print("Birinci:", skorlar[0])
