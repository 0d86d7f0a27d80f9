ort = 7.5
print('{:.0f}'.format(ort))
