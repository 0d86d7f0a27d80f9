kelime = input("Kelime: ")
cift_harf = 0
for i in range(len(kelime)):
    if kelime[i] == kelime[i + 1]:
        cift_harf += 1
        print(f"{i}. konumda çift harf: {kelime[i]}{kelime[i + 1]}")
print("Toplam yan yana aynı harf:", cift_harf)
