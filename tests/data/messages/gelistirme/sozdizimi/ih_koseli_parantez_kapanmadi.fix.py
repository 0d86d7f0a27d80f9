kelime = input("Kelime: ")
ters = kelime[::-1]
print("Tersi:", ters)
if kelime.lower() == ters.lower():
    print("Bu bir palindrom!")
else:
    print("Palindrom değil.")
