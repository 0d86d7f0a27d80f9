kelime = input("Bir kelime: ")
kelime[0] = kelime[0].upper()
print(kelime)
