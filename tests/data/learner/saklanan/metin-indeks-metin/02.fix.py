kelime = input("Bir kelime yazın: ")
print("Kelimede", len(kelime), "harf var.")

sira = int(input("Harfin sırası (0'dan başlayarak): "))
harf = kelime[sira]
print(sira, "numaralı harf:", harf)

if harf in "aeıioöuü":
    print("Bu bir sesli harf.")
else:
    print("Bu bir sessiz harf.")
