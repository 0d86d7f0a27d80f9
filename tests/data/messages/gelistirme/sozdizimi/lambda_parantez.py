kare = lambda (x): x * x
print(kare(3))
