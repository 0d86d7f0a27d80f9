ad = input("Adın ne? ")
print(Hoş geldin, ad)
print("Bugün ilk dersimiz.")
print("Python öğrenmeye hoş geldin!")
