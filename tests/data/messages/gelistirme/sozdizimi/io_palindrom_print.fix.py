kelime = input("Bir kelime girin: ")
ters = kelime[::-1]
print("Tersi:", ters)
print("Palindrom mu:", kelime[::-1] == kelime)
