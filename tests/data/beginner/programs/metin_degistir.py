kelime = "kalem"
kelime[0] = "K"
print(kelime)
