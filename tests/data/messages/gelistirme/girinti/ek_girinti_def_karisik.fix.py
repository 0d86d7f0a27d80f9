def kup(x):
  y = x * x * x
  return y
print(kup(3))
