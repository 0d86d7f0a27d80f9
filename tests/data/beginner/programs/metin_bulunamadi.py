cumle = "merhaba dünya"
print(cumle.index("python"))
