kelime = input("Bir kelime yazın: ")
cift_harfler = []

for i in range(len(kelime) - 1):
    if kelime[i] == kelime[i + 1]:
        cift_harfler.append(kelime[i])

if len(cift_harfler) > 0:
    print("Yan yana gelen aynı harfler:", cift_harfler)
else:
    print("Yan yana aynı harf yok.")
