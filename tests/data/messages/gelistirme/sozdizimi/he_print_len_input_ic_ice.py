# Kelime inceleme
kelime = input("Bir kelime: ")
print("Harf sayısı:", len(kelime)
print("Tersi:", kelime[::-1])
print("Büyük harf:", kelime.upper())
