kelime = input("Bir kelime yazın: ")
print("Beş harfli mi?", len(kelime) = 5)
print("Kelimenin tersi:", kelime[::-1])
