def selam():
print("Selam!")

selam()
